// SPDX-License-Identifier: MIT
#pragma once
// A property that does not hold ends the run: the message names it, and
// libFuzzer keeps the input that broke it as a crash artifact to replay.

#include <cstdio>
#include <cstdlib>

namespace vorlane::fuzz
{

[[noreturn]] inline void Fail(const char* Property, const char* File, int Line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", File, Line, Property);
    std::abort();
}

} // namespace vorlane::fuzz

#define VORLANE_REQUIRE(Property)                                                                  \
    ((Property) ? static_cast<void>(0) : ::vorlane::fuzz::Fail(#Property, __FILE__, __LINE__))
