// The board on paper and as a picture, on the real dialog: Print's preview
// (offscreen, no printer) paints the same page as Export PDF writes; Export
// PDF by Save's rules (the chooser's PDF filter, a question before an
// existing file is replaced, an alert with the old file kept on a failure);
// Copy board as image puts the picture and the line together; all three in
// the context menu with their keys and in the F1 window.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QtTest>
#include <cstdlib>
#include <sys/mount.h>

#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "PdfPages.h"
#include "ui/KavletDlg.h"
#include "ui/KavletHelp.h"

using namespace kavlet_testing;

namespace {

const std::string kPuzzle = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

QAction* ActionNamed(const QWidget& dialog, const QString& text)
{
    for (QAction* action : dialog.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Export PDF to path, the chooser answered by typing the name.
void ExportTo(QObject* owner, CKavletDlg& dialog, const QString& path)
{
    WhenOpen<QFileDialog>(owner, [path](QFileDialog* files) {
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(files)->accept();
    });
    ActionNamed(dialog, "E&xport PDF...")->trigger();
}

// The mean difference of two grey pictures of one size, 0 to 255; 255 when
// their sizes differ.
double MeanDifference(const GreyPicture& a, const GreyPicture& b)
{
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return 255;
    double total = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        total += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return total / static_cast<double>(a.pixels.size());
}

}  // namespace

class tst_KavletPrint : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void previewShowsThePageThatExportWrites();
    void exportAsksBeforeReplacingAndKeepsTheOldFileOnFailure();
    void copyBoardAsImageGivesPictureAndLine();
    void actionsInTheMenuWithTheirKeysAndInHelp();
};

void tst_KavletPrint::previewShowsThePageThatExportWrites()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    Edit(dialog, ControlId::kMessage)->setText("Generated: Medium, 2.6 (Pointing), seed 42.");
    ExportTo(this, dialog, Path("board.pdf"));
    QVERIFY(ReadAll(Path("board.pdf")).startsWith("%PDF-"));

    // The preview's page, printed through its own printer into a file.
    int pages = -1;
    QImage shown;
    WhenOpen<QPrintPreviewDialog>(this, [&](QPrintPreviewDialog* preview) {
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(widget);
        pages = widget->pageCount();
        shown = widget->grab().toImage();
        QPrinter* printer = preview->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(Path("preview.pdf"));
        widget->print();
        preview->reject();
    });
    ActionNamed(dialog, "Pr&int...")->trigger();
    QCOMPARE(pages, 1);
    QVERIFY(!shown.isNull());

    const std::string exported = Path("board.pdf").toStdString();
    const std::string previewed = Path("preview.pdf").toStdString();
    const GreyPicture a = PdfPagePicture(exported, 1, 30);
    const GreyPicture b = PdfPagePicture(previewed, 1, 30);
    QVERIFY(a.width > 200);
    QCOMPARE(a.width, b.width);
    QCOMPARE(a.height, b.height);
    const double difference = MeanDifference(a, b);
    if (difference >= 1.0) {
        WritePgm("/tmp/kavlet-export.pgm", a);
        WritePgm("/tmp/kavlet-preview.pgm", b);
    }
    QVERIFY2(difference < 1.0, qPrintable(QString("mean difference %1").arg(difference)));

    // The page holds the message under the board, and the board's
    // picture: another board gives another page.
    const std::string text = PdfLayoutText(exported, 1);
    QVERIFY2(text.find("Generated: Medium, 2.6 (Pointing), seed 42.") != std::string::npos, text.c_str());
    EnterBoard(dialog, std::string(81, '.'));
    ExportTo(this, dialog, Path("empty.pdf"));
    const GreyPicture empty = PdfPagePicture(Path("empty.pdf").toStdString(), 1, 30);
    QVERIFY(MeanDifference(a, empty) > 0.2);
}

void tst_KavletPrint::exportAsksBeforeReplacingAndKeepsTheOldFileOnFailure()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);

    QString title;
    QStringList filters;
    QString suffix;
    WhenOpen<QFileDialog>(this, [&](QFileDialog* files) {
        title = files->windowTitle();
        filters = files->nameFilters();
        suffix = files->defaultSuffix();
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Path("sheet"));
        static_cast<QDialog*>(files)->accept();
    });
    ActionNamed(dialog, "E&xport PDF...")->trigger();
    QCOMPARE(title, QString("Export PDF"));
    QCOMPARE(filters, QStringList({"PDF (*.pdf) (*.pdf)"}));
    QCOMPARE(suffix, QString("pdf"));
    QVERIFY(ReadAll(Path("sheet.pdf")).startsWith("%PDF-"));

    // An existing file: No keeps it, Yes replaces it.
    QFile old(Path("old.pdf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();
    for (const bool replace : {false, true}) {
        QString question;
        WhenOpen<QMessageBox>(this, [&question, replace](QMessageBox* box) {
            question = box->text();
            QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        });
        ExportTo(this, dialog, Path("old.pdf"));
        QVERIFY2(question.contains("already exists"), qPrintable(question));
        QCOMPARE(ReadAll(Path("old.pdf")).startsWith("%PDF-"), replace);
    }

    // A file that cannot be written: a link to a device (no regular file), and,
    // where a small tmpfs can be mounted, a full disk under an old file.
    // The question is answered Yes, then the alert comes; the old file stays.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), Path("device.pdf")));
    QStringList paths = {Path("device.pdf")};
    const QString small = Path("small");
    QDir().mkdir(small);
    const bool mounted = mount("tmpfs", small.toLocal8Bit().constData(), "tmpfs", 0, "size=8k") == 0;
    if (mounted) {
        QFile kept(small + "/old.pdf");
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("old bytes");
        kept.close();
        paths << small + "/old.pdf";
    } else {
        qInfo("no tmpfs could be mounted here; the full disk is not tried");
    }
    for (const QString& path : paths) {
        QStringList boxes;
        auto* answerer = new QTimer(this);
        connect(answerer, &QTimer::timeout, this, [&boxes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes << box->text();
            QAbstractButton* button = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)
                                                                    : box->button(QMessageBox::Ok);
            QTest::mouseClick(button, Qt::LeftButton);
        });
        answerer->start(5);
        ExportTo(this, dialog, path);
        delete answerer;
        // A device is refused without the question; a file is asked about.
        const bool device = path == Path("device.pdf");
        QCOMPARE(boxes.size(), device ? 1 : 2);
        if (!device)
            QVERIFY2(boxes[0].contains("already exists"), qPrintable(boxes[0]));
        QCOMPARE(boxes.back(), QString("Export PDF: the file could not be written."));
    }
    if (mounted) {
        QCOMPARE(ReadAll(small + "/old.pdf"), QByteArray("old bytes"));
        QCOMPARE(QDir(small).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"old.pdf"}));
        QCOMPARE(umount(small.toLocal8Bit().constData()), 0);
    }
    QVERIFY(dialog.isVisible());
}

void tst_KavletPrint::copyBoardAsImageGivesPictureAndLine()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    // The text is what Copy board puts there.
    QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier);
    const QString line = QGuiApplication::clipboard()->text();
    QCOMPARE(line.trimmed().toStdString(), kPuzzle);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), line);
    QVERIFY(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // The picture is the area the 81 cells cover, as the dialog paints it.
    QRect area;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            area = area.united(Cell(dialog, r, c)->geometry());
    }
    QCOMPARE(image.size(), area.size() * dialog.devicePixelRatioF());
    const QImage shown = dialog.grab(area).toImage();
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}

void tst_KavletPrint::actionsInTheMenuWithTheirKeysAndInHelp()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    QStringList entries;
    QStringList keys;
    WhenOpen<QMenu>(this, [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? QString("-") : action->text());
            keys << action->shortcut().toString();
        }
        menu->close();
    });
    const QPoint background(4, dialog.height() - 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, background, dialog.mapToGlobal(background));
    QApplication::sendEvent(&dialog, &event);
    const struct {
        const char* text;
        const char* key;
    } wanted[] = {{"Pr&int...", "Ctrl+P"}, {"E&xport PDF...", "Ctrl+Shift+P"}, {"Copy board as i&mage", "Ctrl+Shift+C"}};
    for (const auto& item : wanted) {
        const int at = static_cast<int>(entries.indexOf(item.text));
        QVERIFY2(at >= 0, item.text);
        QCOMPARE(keys[at], QString(item.key));
    }
    // Copy board as image stands beside Copy board; Print and Export PDF
    // together after the file commands.
    QCOMPARE(entries.indexOf("Copy board as i&mage"), entries.indexOf("&Copy board") + 1);
    QCOMPARE(entries.indexOf("E&xport PDF..."), entries.indexOf("Pr&int...") + 1);
    QVERIFY(entries.indexOf("Pr&int...") > entries.indexOf("Ge&nerate"));

    QString table;
    WhenOpen<CHelpDlg>(this, [&table](CHelpDlg* help) {
        for (QLabel* label : help->findChildren<QLabel*>())
            table += label->text();
        help->accept();
    });
    // F1 is the active window's shortcut, and a closed menu does not always
    // hand the activation back by itself.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_F1);
    for (const char* key : {"Ctrl+P", "Ctrl+Shift+P", "Ctrl+Shift+C"})
        QVERIFY2(table.contains(QString("<b>%1</b>").arg(key)), key);
}

QTEST_MAIN(tst_KavletPrint)
#include "tst_kavletprint.moc"
