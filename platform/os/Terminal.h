#pragma once
// Whether a person watches a stream: progress is drawn only for a terminal, never into a file or
// a pipe a script reads.

namespace os {

bool StandardErrorIsTerminal();

}  // namespace os
