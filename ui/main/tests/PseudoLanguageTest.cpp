// SPDX-License-Identifier: MIT
// Every text the program shows or hands to assistive technology, read with
// the tests' pseudo-language installed (ui/common/tests/PseudoLanguage.h):
// each window, box, menu, tooltip, header, cell, accessible name and
// description, and each announcement. A text outside the marks was never
// translated, and would stay English in every language.

#include <memory>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <gtest/gtest.h>

#include "ui/common/HelpBox.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/PseudoLanguage.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"
#include "ui/main/tests/WindowFixture.h"
#include "ui/pools/PoolNameDialog.h"

namespace vorlane
{
namespace
{

using namespace uitest;

struct TShownText
{
    QString Where;
    QString Text;
};

// Gathers the texts of widgets, their actions, models and accessible trees.
class TShownTexts
{
public:
    void Add(const QString& Where, const QString& Text)
    {
        if (!Text.trimmed().isEmpty())
            Found.push_back({Where, Text});
    }

    void Tree(QWidget* Top)
    {
        QList<QWidget*> Widgets = Top->findChildren<QWidget*>();
        Widgets.prepend(Top);
        for (QWidget* Widget : Widgets)
            Add(*Widget);
        Accessible(QAccessible::queryAccessibleInterface(Top), Name(Top), 0);
    }

    std::vector<TShownText> Found;

private:
    static QString Name(const QObject* Object)
    {
        const QString Own = Object->objectName().isEmpty()
                                ? QString::fromLatin1(Object->metaObject()->className())
                                : Object->objectName();
        const QWidget* Widget = qobject_cast<const QWidget*>(Object);
        return Widget && !Widget->isWindow() && Widget->window()
                   ? Name(Widget->window()) + u'/' + Own
                   : Own;
    }

    void Add(QWidget& Widget)
    {
        const QString Where = Name(&Widget);
        if (Widget.isWindow())
            Add(Where + QStringLiteral(" title"), Widget.windowTitle());
        Add(Where + QStringLiteral(" tooltip"), Widget.toolTip());
        Add(Where + QStringLiteral(" what's this"), Widget.whatsThis());
        Add(Where + QStringLiteral(" status tip"), Widget.statusTip());
        Add(Where + QStringLiteral(" accessible name"), Widget.accessibleName());
        Add(Where + QStringLiteral(" accessible description"), Widget.accessibleDescription());
        if (auto* Label = qobject_cast<QLabel*>(&Widget))
            Add(Where, Label->text());
        if (auto* Button = qobject_cast<QAbstractButton*>(&Widget); Button && !IsQtsOwn(*Button))
            Add(Where, Button->text());
        if (auto* Edit = qobject_cast<QLineEdit*>(&Widget))
            Add(Where + QStringLiteral(" placeholder"), Edit->placeholderText());
        if (auto* Box = qobject_cast<QGroupBox*>(&Widget))
            Add(Where, Box->title());
        if (auto* Menu = qobject_cast<QMenu*>(&Widget))
            Add(Where, Menu->title());
        if (auto* Tabs = qobject_cast<QTabBar*>(&Widget))
            for (int Index = 0; Index < Tabs->count(); ++Index)
                Add(Where + QStringLiteral(" tab"), Tabs->tabText(Index));
        if (auto* Combo = qobject_cast<QComboBox*>(&Widget))
            for (int Index = 0; Index < Combo->count(); ++Index)
                Add(Where + QStringLiteral(" item"), Combo->itemText(Index));
        if (auto* MessageBox = qobject_cast<QMessageBox*>(&Widget))
            Add(Where + QStringLiteral(" informative text"), MessageBox->informativeText());
        if (auto* View = qobject_cast<QAbstractItemView*>(&Widget); View && View->model())
            Model(*View->model(), Where);
        for (QAction* Action : Widget.actions())
        {
            const QString Named = Where + QStringLiteral(" action ") + Action->objectName();
            Add(Named, Action->text());
            Add(Named + QStringLiteral(" tooltip"), Action->toolTip());
            Add(Named + QStringLiteral(" what's this"), Action->whatsThis());
            Add(Named + QStringLiteral(" status tip"), Action->statusTip());
        }
    }

    // A standard button of a button box: Qt's word, from Qt's catalogue.
    static bool IsQtsOwn(QAbstractButton& Button)
    {
        auto* Box = qobject_cast<QDialogButtonBox*>(Button.parentWidget());
        return Box && Box->standardButton(&Button) != QDialogButtonBox::NoButton;
    }

    void Model(const QAbstractItemModel& Items, const QString& Where)
    {
        const int Roles[] = {Qt::DisplayRole,        Qt::ToolTipRole,
                             Qt::StatusTipRole,      Qt::WhatsThisRole,
                             Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole};
        for (const Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical})
        {
            const int Sections =
                Orientation == Qt::Horizontal ? Items.columnCount() : Items.rowCount();
            for (int Section = 0; Section < Sections; ++Section)
                for (const int Role : Roles)
                    Add(Where + QStringLiteral(" header"),
                        Items.headerData(Section, Orientation, Role).toString());
        }
        for (int Row = 0; Row < std::min(Items.rowCount(), 40); ++Row)
            for (int Column = 0; Column < Items.columnCount(); ++Column)
                for (const int Role : Roles)
                    Add(Where + QStringLiteral(" cell"),
                        Shown(Items.data(Items.index(Row, Column), Role).toString(), Role));
    }

    // A tip as it reads: Qt draws one that looks like rich text as such.
    static QString Shown(const QString& Text, int Role)
    {
        if (Role != Qt::ToolTipRole || !Qt::mightBeRichText(Text))
            return Text;
        return QTextDocumentFragment::fromHtml(Text).toPlainText();
    }

    // Names and descriptions as a screen reader asks for them, the tables'
    // cells and headers among them.
    void Accessible(QAccessibleInterface* Node, const QString& Where, int Depth)
    {
        if (!Node || !Node->isValid() || Depth > 12)
            return;
        if (auto* Button = qobject_cast<QAbstractButton*>(Node->object());
            Button && IsQtsOwn(*Button))
            return;
        Add(Where + QStringLiteral(" (read) name"), Node->text(QAccessible::Name));
        Add(Where + QStringLiteral(" (read) description"), Node->text(QAccessible::Description));
        Add(Where + QStringLiteral(" (read) help"), Node->text(QAccessible::Help));
        const int Children = std::min(Node->childCount(), 200);
        for (int Index = 0; Index < Children; ++Index)
        {
            QAccessibleInterface* Child = Node->child(Index);
            if (Child && !Child->object())
                Accessible(Child, Where + QStringLiteral("/item"), Depth + 1);
            else if (Child && !qobject_cast<QWidget*>(Child->object()))
                Accessible(Child, Where + u'/' + Name(Child->object()), Depth + 1);
            // Widgets are read through their own place in the tree.
            else if (Child && !qobject_cast<QWidget*>(Child->object())->isWindow())
                Accessible(Child, Name(Child->object()), Depth + 1);
        }
    }
};

// A wiggle die's face in a rolled line, "3 / 9 / W": the line is the same in
// every language, as the roll history's files keep it.
const QRegularExpression kWiggleFace(QStringLiteral("(?<=/ )W(?= |$)"));

class TPseudoLanguage : public TWindowFixture
{
protected:
    // Before the fixture's window is made: the texts are set as it is made.
    static void SetUpTestSuite()
    {
        Catalogue = std::make_unique<QTranslator>();
        ASSERT_TRUE(Catalogue->load(QString::fromUtf8(VORLANE_PSEUDO_CATALOGUE)));
        QCoreApplication::installTranslator(Catalogue.get());
    }
    static void TearDownTestSuite()
    {
        QCoreApplication::removeTranslator(Catalogue.get());
        Catalogue.reset();
    }

    void Open(const QKeySequence& Key)
    {
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
        QTest::keySequence(Window.get(), Key);
    }

    // Runs Open, which brings up a box, and gathers the box's texts.
    void FromBox(const std::function<void()>& Open, const std::function<void(QWidget*)>& Answer)
    {
        WhileModal(Open,
                   [&](QWidget* Modal)
                   {
                       ASSERT_NE(Modal, nullptr);
                       Texts.Tree(Modal);
                       if (auto* Help = qobject_cast<THelpBox*>(Modal))
                           Texts.Add(QStringLiteral("help"), Help->text());
                       Answer(Modal);
                   });
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
    }

    // Fails on each text with words outside the catalogue, naming its place.
    void ExpectAllTranslated() const
    {
        int Checked = 0;
        for (const TShownText& Seen : Texts.Found)
        {
            ++Checked;
            const QString Left = Untranslated(Seen.Text, kWiggleFace);
            EXPECT_TRUE(Left.isEmpty())
                << Seen.Where.toStdString() << ": \"" << Seen.Text.toStdString() << "\" has \""
                << Left.toStdString() << "\" outside the catalogue";
        }
        EXPECT_GT(Checked, 300) << "the windows' texts were read";
    }

    TShownTexts Texts;
    static inline std::unique_ptr<QTranslator> Catalogue;
};

TEST_F(TPseudoLanguage, EveryTextOfEveryWindowGoesThroughTheCatalogue)
{
    // The real error display, so that its boxes are read too.
    Window = std::make_unique<TfrmVorlaneText>();
    auto* Announcement = Window->findChild<TAnnouncement*>();
    ASSERT_NE(Announcement, nullptr);
    TAppearances Said(Announcement->notice());
    ShowActive();
    EXPECT_TRUE(Window->windowTitle() == QStringLiteral("Vorlane Dice Roller"))
        << "the program's name is no text to translate";

    // Rolls, with hard and wiggle dice, so that the strip, the history and
    // its fair-dice panel have texts; then the dice giving way to Hard.
    SetAll({5, 1, 1, 2, 6});
    for (int Roll = 0; Roll < 3; ++Roll)
        QTest::mouseClick(RollButton(), Qt::LeftButton);
    SetAll({8, 0, 0, 2, 6});
    Focus(Edit("edtHard"));
    for (int Step = 0; Step < 3; ++Step)
        QTest::keyClick(Edit("edtHard"), Qt::Key_Up);
    // An entry that is not a number, told in the field's description.
    Edit("edtWidth")->setText(QStringLiteral("x"));
    Texts.Add(QStringLiteral("estimate tooltip"), EstimateTip());

    FromBox([&] { QTest::keyClick(RollButton(), Qt::Key_F1); },
            [](QWidget* Box) { qobject_cast<QDialog*>(Box)->accept(); });
    FromBox([&] { QTest::keyClick(RollButton(), Qt::Key_D, Qt::ControlModifier); },
            [](QWidget* Box)
            {
                Box->activateWindow();
                EXPECT_TRUE(WaitActive(Box));
                QTest::keyClick(Box->findChild<QLineEdit*>(QStringLiteral("edtName")),
                                Qt::Key_Return);
            });
    // A roll typed in: first refused, with what is wrong said, then taken,
    // so that the history marks it and its copy says so.
    const int Dice = Spin("udDice")->position();
    auto* History = Window->findChild<QAbstractItemModel*>(QStringLiteral("RollHistory"));
    ASSERT_NE(History, nullptr);
    const int Rolls = History->rowCount();
    FromBox([&] { QTest::keyClick(RollButton(), Qt::Key_T, Qt::ControlModifier); },
            [&](QWidget* Box)
            {
                auto* Faces = Box->findChild<QLineEdit*>(QStringLiteral("edtFaces"));
                ASSERT_NE(Faces, nullptr);
                Faces->setText(QStringLiteral("x 3"));
                QTest::keyClick(Faces, Qt::Key_Return);
                Texts.Tree(Box);
                Faces->setText(QStringLiteral("3 ").repeated(Dice));
                QTest::keyClick(Faces, Qt::Key_Return);
            });
    ASSERT_TRUE(QTest::qWaitFor([&] { return History->rowCount() == Rolls + 1; }));
    QTest::keySequence(Window.get(), QKeySequence::Copy);
    Texts.Add(QStringLiteral("copied typed roll"), QApplication::clipboard()->text());
    for (const QKeySequence& Key :
         {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F6), QKeySequence(Qt::Key_F7),
          QKeySequence(Qt::Key_F8), QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F3),
          QKeySequence(Qt::Key_F4)})
        Open(Key);
    for (QWidget* Top : QApplication::topLevelWidgets())
        if (Top == Window.get() || Top->parentWidget() == Window.get())
            Texts.Tree(Top);

    // A pool too large for a roll: the box, the estimate's tooltip and each
    // window's message in place of its figures.
    SetAll({2, 10, 1, 2, 1});
    Texts.Add(QStringLiteral("estimate tooltip, too large"), EstimateTip());
    FromBox([&] { QTest::mouseClick(RollButton(), Qt::LeftButton); },
            [](QWidget* Box) { qobject_cast<QDialog*>(Box)->accept(); });
    FromBox([&] { QTest::keyClick(RollButton(), Qt::Key_T, Qt::ControlModifier); },
            [&](QWidget* Box)
            {
                auto* Faces = Box->findChild<QLineEdit*>(QStringLiteral("edtFaces"));
                ASSERT_NE(Faces, nullptr);
                Faces->setText(QStringLiteral("3 3"));
                QTest::keyClick(Faces, Qt::Key_Return);
                Texts.Tree(Box);
                qobject_cast<QDialog*>(Box)->reject();
            });
    for (QWidget* Top : QApplication::topLevelWidgets())
        if (Top->parentWidget() == Window.get() && Top->isVisible())
            Texts.Tree(Top);

    ASSERT_GE(Said.Said.size(), 4U) << "three rolls and the dice giving way";
    for (const QString& Text : Said.Said)
        Texts.Add(QStringLiteral("announcement"), Text);
    ExpectAllTranslated();
}

} // namespace
} // namespace vorlane
