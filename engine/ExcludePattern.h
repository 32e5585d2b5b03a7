#pragma once

#include <string>
#include <string_view>

namespace verzano {

// Whether a collection's exclude pattern leaves out the folder at `path`, relative to the
// collected folder without a leading separator ("a/node_modules"). A pattern without '/' is
// matched against the folder's own name at any depth ("node_modules", "*.bak"); one with '/' is
// matched against the whole relative path, '*' and '?' not crossing a separator, a level "**"
// standing for any number of levels ("a/node_modules", "*/cache", "**/build"), as .gitignore and
// rsync users write them. A '/' at either end only marks the pattern as a path ("/build" is the
// top level's build only, "build/" the same as "build").
bool ExcludeMatches(std::string_view pattern, std::string_view path);

}  // namespace verzano
