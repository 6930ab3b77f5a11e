// Pictures of the dialog for the documentation, drawn offscreen with grab():
//   kavlet_screenshots FOLDER [dark]
// writes FOLDER/kavlet.png (after "Generate" with the seed 42 in "Unique"
// mode and "GO - Solve"), FOLDER/kavlet-entering.png (the generated puzzle
// with a repeated digit typed in, drawn as a conflict) and, with "dark", the
// same in a dark palette as -dark.png; FOLDER/kavlet-check.png, a puzzle
// with several solutions after Check puzzle; FOLDER/kavlet-tried.png, the
// digits an unfinished GO - Solve tried; FOLDER/kavlet-hint.png, a hint
// shown with the candidates. Run with QT_SCALE_FACTOR=2 for the
// large one. Not a test: it checks nothing, it only draws.
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include "DarkPalette.h"
#include "BoardTexts.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"
#include "ui/MyImages.h"

namespace {

QPushButton* Button(QWidget& dialog, int id)
{
    return dialog.findChild<QPushButton*>(QString::number(id));
}

void Save(QWidget& dialog, const QString& path)
{
    QCoreApplication::processEvents();
    dialog.grab().save(path);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool dark = argc > 2 && QByteArray(argv[2]) == "dark";
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    const QString suffix = dark ? QStringLiteral("-dark") : QString();

    // No board history from earlier runs, and none left behind in the home.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    CKavletDlg dialog;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    dialog.findChild<CMyImages*>(QString::number(ControlId::kModeList))->setCurrentIndex(1);
    dialog.Seed().SetText("42");
    Button(dialog, ControlId::kGenerate)->click();
    // The puzzle with a digit typed into its first empty cell that repeats
    // one of its row: drawn as a conflict at once, the focused cell's houses
    // highlighted.
    for (int i = 0; i < 81; ++i) {
        if (dialog.Cells().At(i / 9, i % 9).GetText() != "0")
            continue;
        const std::string repeated = dialog.Cells().At(i / 9, i % 9 == 0 ? 1 : 0).GetText();
        if (repeated == "0")
            continue;
        QPushButton* cell = Button(dialog, ControlId::kFirstCell + i);
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key(Qt::Key_0 + std::stoi(repeated)));
        break;
    }
    Save(dialog, folder + "/kavlet-entering" + suffix + ".png");

    // The same puzzle solved.
    Button(dialog, ControlId::kGenerate)->click();
    Button(dialog, ControlId::kSolve)->click();
    Save(dialog, folder + "/kavlet" + suffix + ".png");

    // A "Multiple" puzzle with 40 percent of its cells filled, checked: the
    // cells where its first two solutions differ stand out.
    dialog.findChild<CMyImages*>(QString::number(ControlId::kModeList))->setCurrentIndex(0);
    dialog.Seed().SetText("42");
    dialog.Percent().SetText("40");
    Button(dialog, ControlId::kGenerate)->click();
    QPushButton* cell = Button(dialog, ControlId::Cell(0, 0));
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_K, Qt::ControlModifier);
    Save(dialog, folder + "/kavlet-check" + suffix + ".png");

    // A puzzle of 17 digits that GO - Solve leaves at its step limit: the
    // digits it tried stand apart from given and found ones.
    EnterBoard(dialog, kLimitPuzzle);
    Button(dialog, ControlId::kExit)->setFocus();
    Button(dialog, ControlId::kSolve)->click();
    Save(dialog, folder + "/kavlet-tried" + suffix + ".png");

    // The "Unique" puzzle of seed 42 with its candidates shown and the hint
    // pressed twice: the step's cells lit and its eliminations struck out.
    dialog.findChild<CMyImages*>(QString::number(ControlId::kModeList))->setCurrentIndex(1);
    dialog.Seed().SetText("42");
    Button(dialog, ControlId::kGenerate)->click();
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_H, Qt::ControlModifier);
    Save(dialog, folder + "/kavlet-hint" + suffix + ".png");
    return 0;
}
