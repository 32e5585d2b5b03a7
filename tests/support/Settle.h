#pragma once

#include <string>

namespace verzano::test {

// Waits until `root` and every folder beneath it changed long enough ago for a listing read now
// to be proven unchanged later (rtl::TFindOptions::Stamp), so that a search can use kept listings.
// False when that takes more than five seconds.
bool WaitUntilSettled(const std::string& root);

}  // namespace verzano::test
