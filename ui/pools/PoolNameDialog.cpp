// SPDX-License-Identifier: MIT
#include "ui/pools/PoolNameDialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/Identity.h"
#include "ui/pools/SavedPool.h"

namespace vorlane
{

TPoolNameDialog::TPoolNameDialog(const QString& Title, const QString& Offered, QWidget* Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("dlgPoolName"));
    //: A window's title: %1 what the box is for ("Keep Pool"), %2 the
    //: program's name.
    setWindowTitle(tr("%1 - %2").arg(Title, QString::fromUtf8(kApplicationTitle)));

    auto* Prompt = new QLabel(tr("&Name of the pool:"));
    edtName = new QLineEdit(Offered);
    edtName->setObjectName(QStringLiteral("edtName"));
    // Holds one unit more than a name may take, so that a paste beyond it is
    // said to be too long rather than cut to a name the player did not give.
    edtName->setMaxLength(kPoolNameMaxUnits + 1);
    Prompt->setBuddy(edtName);
    // Room for a name of the usual length; a longer one scrolls.
    edtName->setMinimumWidth(edtName->fontMetrics().averageCharWidth() * 48);
    lblProblem = new QLabel;
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setWordWrap(true);
    FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Prompt);
    Layout->addWidget(edtName);
    Layout->addWidget(lblProblem);
    Layout->addWidget(FButtons);

    connect(edtName, &QLineEdit::textChanged, this, &TPoolNameDialog::edtNameChange);
    connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    edtNameChange();
    edtName->selectAll();
    edtName->setFocus();
}

QString TPoolNameDialog::Name() const
{
    return TidyPoolName(edtName->text());
}

void TPoolNameDialog::edtNameChange()
{
    // Spaces alone tidy to an empty name, which is refused.
    const QString Problem = PoolNameProblem(Name());
    lblProblem->setText(Problem);
    lblProblem->setVisible(!Problem.isEmpty());
    edtName->setAccessibleDescription(Problem);
    FButtons->button(QDialogButtonBox::Ok)->setEnabled(Problem.isEmpty());
}

std::optional<QString> AskPoolName(QWidget* Parent, const QString& Title, const QString& Offered)
{
    TPoolNameDialog Dialog(Title, Offered, Parent);
    if (Dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Dialog.Name();
}

} // namespace vorlane
