// SPDX-License-Identifier: MIT
#pragma once
// The question that keeping and renaming a pool ask first: its name, in a
// small modal dialog. Whether to replace a pool that has the name already is
// asked as every window asks before what cannot be undone (ui/common/Confirm.h).
//
// The dialog offers a name, selected so that typing replaces it, and takes
// only a name the rules allow (SavedPool.h): while the name cannot be used,
// OK is off and a line under the field says why, which a screen reader also
// hears as the field's description. The field holds one UTF-16 unit more
// than a name may take, so that a paste of thousands of characters is held
// back at once and said to be too long. Names are shown as plain text here,
// as everywhere.

#include <optional>

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace vorlane
{

class TPoolNameDialog : public QDialog
{
    Q_OBJECT

public:
    // Title e.g. "Keep Pool"; Offered is in the field when it opens.
    TPoolNameDialog(const QString& Title, const QString& Offered, QWidget* Parent);

    // The name as it will be kept: trimmed and composed.
    QString Name() const;

private:
    void edtNameChange();

    QLineEdit* edtName;
    QLabel* lblProblem;
    QDialogButtonBox* FButtons;
};

// Asks for a name on Parent's behalf, offering Offered; the name, tidied, or
// none when the user cancels.
std::optional<QString> AskPoolName(QWidget* Parent, const QString& Title, const QString& Offered);

} // namespace vorlane
