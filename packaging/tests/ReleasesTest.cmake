# SPDX-License-Identifier: MIT
# Run with cmake -DWORK_DIR=... -P: checks the dates and the files that
# Releases.cmake makes of a releases file with two releases.
include(${CMAKE_CURRENT_LIST_DIR}/../Releases.cmake)

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}:\n  got      [${actual}]\n  expected [${expected}]")
  endif()
endfunction()

# Both sides of the January-February shift, leap days and century years.
foreach(case "1970-01-01:Thu, 01 Jan 1970" "1999-12-31:Fri, 31 Dec 1999"
             "2000-02-29:Tue, 29 Feb 2000" "2026-01-31:Sat, 31 Jan 2026"
             "2026-12-15:Tue, 15 Dec 2026" "2027-03-01:Mon, 01 Mar 2027"
             "2100-02-28:Sun, 28 Feb 2100")
  string(REGEX MATCH "^([^:]+):(.+)$" matched "${case}")
  set(expected "${CMAKE_MATCH_2}")
  vorlane_debian_date(${CMAKE_MATCH_1} actual)
  expect_equal("date of ${CMAKE_MATCH_1}" "${actual}" "${expected}")
endforeach()

set(PROJECT_VERSION 1.1.0)
file(WRITE ${WORK_DIR}/releases.txt [=[
# A comment, then two releases.

2027-03-01
- Rolls <faster> & fairer,
  over two lines.
- A second note.

2026-12-15 1.0.0
- First release.
]=])
vorlane_releases(${WORK_DIR}/releases.txt PACKAGE vorlane-dice-roller REVISION 2
                 MAINTAINER "A <a@example.org>"
                 CHANGELOG ${WORK_DIR}/changelog DEBIAN_CHANGELOG ${WORK_DIR}/changelog.Debian)

expect_equal("newest date" "${VORLANE_RELEASE_DATE}" "2027-03-01")
file(READ ${WORK_DIR}/changelog changelog)
expect_equal("changelog" "${changelog}" [=[
Vorlane Dice Roller 1.1.0, 2027-03-01

  - Rolls <faster> & fairer,
    over two lines.
  - A second note.

Vorlane Dice Roller 1.0.0, 2026-12-15

  - First release.
]=])
file(READ ${WORK_DIR}/changelog.Debian debian)
expect_equal("Debian changelog" "${debian}" [=[
vorlane-dice-roller (1.1.0-2) unstable; urgency=medium

  * Rolls <faster> & fairer,
    over two lines.
  * A second note.

 -- A <a@example.org>  Mon, 01 Mar 2027 00:00:00 +0000

vorlane-dice-roller (1.0.0-1) unstable; urgency=medium

  * First release.

 -- A <a@example.org>  Tue, 15 Dec 2026 00:00:00 +0000
]=])
string(REGEX REPLACE "\n *" "" xml "${VORLANE_RELEASES_XML}")
string(CONCAT expected
  "<release version=\"1.1.0\" date=\"2027-03-01\"><description><ul>"
  "<li>Rolls &lt;faster&gt; &amp; fairer, over two lines.</li><li>A second note.</li>"
  "</ul></description></release>"
  "<release version=\"1.0.0\" date=\"2026-12-15\"><description><ul>"
  "<li>First release.</li></ul></description></release>")
expect_equal("metainfo releases" "${xml}" "${expected}")
