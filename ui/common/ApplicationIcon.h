// SPDX-License-Identifier: MIT
#pragma once
// The program's icon for its windows: the icon theme's, as installed for the
// desktop under the desktop id, or else the one the build carries.

#include <QIcon>

namespace vorlane
{

QIcon ApplicationIcon();

} // namespace vorlane
