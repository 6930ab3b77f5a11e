// The board on paper and as a picture: "&Print..." opens a print preview of
// the page and prints through the system's dialog, "Export &PDF..." writes
// the same page as a PDF file by Save's rules (an existing file replaced
// only when the user says so, a failure an alert with the old file kept),
// and "Copy board as image" puts the board's picture and its one-line text
// on the clipboard together.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "io/BoardFile.h"
#include "model/Texts.h"
#include "ui/KavletBoardPage.h"
#include "ui/KavletDlg.h"

void CKavletDlg::paintBoardPage(QPainter& painter, const QPaintDevice& device)
{
    PaintBoardPage(painter, device, *this, BoardArea(m_cellWidgets), QString::fromStdString(m_message.GetText()));
}

void CKavletDlg::printBoard()
{
    m_throttle.PushTexts();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Kavlet"));
    // The whole sheet, as the PDF's page: the page keeps its own margins.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter(target);
        paintBoardPage(painter, *target);
    });
    preview.exec();
}

QByteArray CKavletDlg::boardPagePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Kavlet"));
        writer.setCreator(QStringLiteral("Kavlet"));
        QPainter painter(&writer);
        paintBoardPage(painter, writer);
    }
    return buffer.data();
}

void CKavletDlg::exportPdf()
{
    m_throttle.PushTexts();
    std::string path;
    if (!m_files.ChoosePdfToWrite(path))
        return;
    if (ProbeBoardFile(path) == SaveProbe::Replaces && !m_files.ConfirmReplace(path))
        return;
    const QByteArray pdf = boardPagePdf();
    if (WriteBoardFile(path, std::string(pdf.constData(), static_cast<size_t>(pdf.size()))) != BoardWrite::Written)
        Alert(text::kExportPdfFailed);
}

void CKavletDlg::copyBoardImage()
{
    auto* data = new QMimeData;
    data->setImageData(grab(BoardArea(m_cellWidgets)).toImage());
    data->setText(QString::fromStdString(m_session.Copy()));
    QGuiApplication::clipboard()->setMimeData(data);
}
