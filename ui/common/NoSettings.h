// SPDX-License-Identifier: MIT
#pragma once
// The program keeps no settings between runs and writes no file but the one
// the user saves and, once the user keeps a pool, the file of saved pools
// (ui/pools/PoolStore.h). Qt's own widgets would keep some of theirs: the file dialog
// saves its last folder and view to ~/.config/QtProject.conf when it closes.
// KeepNoSettings, called before the application is made, leaves every
// QSettings of the process with nothing to read and nowhere to write, its
// values living in memory for the run: the file dialog still remembers its
// folder from one save to the next.

namespace vorlane
{

void KeepNoSettings();

} // namespace vorlane
