// SPDX-License-Identifier: MIT
#pragma once
// Writing a file the user chose, all at once or not at all.

#include <QByteArray>
#include <QString>

namespace vorlane
{

// Replaces Path's file with Contents all at once: through a file beside it
// that takes the name only when completely written (QSaveFile). When anything
// fails it throws std::runtime_error with Failure, a sentence whose %1 is the
// file (as the platform writes paths) and %2 the reason, and leaves a file
// that was there as it was: the folder, where it is the folder that cannot be
// written; what is there, where Path names something other than a file (a
// folder, a pipe, a socket, a device), which is left alone. A link to a file
// writes the file, which keeps its permissions.
void WriteFileWhole(const QString& Path, const QByteArray& Contents, const QString& Failure);

} // namespace vorlane
