// SPDX-License-Identifier: MIT
#pragma once
// Asking before what cannot be taken back, such as emptying the roll history
// or replacing a saved pool under its name: one question box for every
// window, captioned with the program's title and wide enough for the whole
// of it, as the error box is (ui/common/ErrorDisplay.h).

#include <functional>

#include <QString>

class QWidget;

namespace vorlane
{

// Asks Question on behalf of Parent; true when the user says yes. A window
// takes one at construction, so that its tests answer in the box's place.
using TConfirm = std::function<bool(QWidget* Parent, const QString& Question)>;

// The modal question box: Yes and No, No the default; true for Yes.
bool AskYesNo(QWidget* Parent, const QString& Question);

} // namespace vorlane
