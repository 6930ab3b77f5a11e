// The hint panel: a read-only text area beside the board where a hint is
// told in full, a sentence a line, with a button of its own to close it.
// The first Hint opens it, Esc or its button closes it; whether it is open
// is kept across runs beside the board's history. It exists only while it
// is open, so the board's controls and tab stops are as ever without it.
#include <QFrame>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

#include "io/HistoryFile.h"
#include "ui/KavletDlg.h"
#include "ui/KavletDlgUnits.h"

namespace {

// The board's dialog, in dialog units, and the panel to its right.
constexpr int kBoardWidth = 320;
constexpr int kBoardHeight = 355;
constexpr int kPanelWidth = 180;

const char kPanelKey[] = "hint-panel/open";

QString SettingsPath()
{
    return QString::fromStdString(KavletStateFolder()) + QStringLiteral("/settings.ini");
}

void RememberOpen(bool open)
{
    QSettings(SettingsPath(), QSettings::IniFormat).setValue(kPanelKey, open);
}

}  // namespace

void CKavletDlg::restoreHintPanel()
{
    if (QSettings(SettingsPath(), QSettings::IniFormat).value(kPanelKey, false).toBool())
        openHintPanel();
}

bool CKavletDlg::hintPanelOpen() const
{
    return m_hintPanel != nullptr;
}

void CKavletDlg::openHintPanel()
{
    if (m_hintPanel)
        return;
    const DialogUnits units(font());
    m_hintPanel = new QFrame(this);
    m_hintPanel->setObjectName(QStringLiteral("hintPanelFrame"));
    // Below the menu bar, as the board is.
    const int bar = m_menuBar->height();
    m_hintPanel->setGeometry(units.Rect(kBoardWidth, 0, kPanelWidth, kBoardHeight).translated(0, bar));
    const QPoint origin = m_hintPanel->geometry().topLeft();
    const auto inPanel = [&](int x, int y, int width, int height) {
        return units.Rect(x, y, width, height).translated(-origin + QPoint(0, bar));
    };
    m_hintText = new QPlainTextEdit(m_hintPanel);
    m_hintText->setObjectName(QStringLiteral("hintPanel"));
    m_hintText->setReadOnly(true);
    m_hintText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_hintText->setAccessibleName(QStringLiteral("Hint"));
    m_hintText->setToolTip(QStringLiteral("The hint in full, a step a line (Esc closes the panel)"));
    m_hintText->setPlaceholderText(QStringLiteral("Hint (Ctrl+H) tells the next step here."));
    m_hintText->setGeometry(inPanel(kBoardWidth, 8, kPanelWidth - 8, kBoardHeight - 36));
    auto* close = new QPushButton(QStringLiteral("Close hint"), m_hintPanel);
    close->setObjectName(QStringLiteral("hintPanelClose"));
    close->setAutoDefault(false);
    close->setToolTip(QStringLiteral("Close the hint panel (Esc)"));
    close->setGeometry(inPanel(kBoardWidth + kPanelWidth - 8 - 60, kBoardHeight - 24, 60, 16));
    connect(close, &QPushButton::clicked, this, &CKavletDlg::closeHintPanel);
    setFixedSize(units.Size(kBoardWidth + kPanelWidth, kBoardHeight) + QSize(0, bar));
    m_menuBar->resize(width(), bar);
    m_hintPanel->show();
    RememberOpen(true);
}

void CKavletDlg::tellInHintPanel(const std::string& text, bool open)
{
    if (open)
        openHintPanel();
    if (m_hintText)
        m_hintText->setPlainText(QString::fromStdString(text));
}

void CKavletDlg::closeHintPanel()
{
    if (!m_hintPanel)
        return;
    const bool hadFocus = m_hintPanel->isAncestorOf(focusWidget());
    // Deleted later: its own button's click may be what closes it.
    m_hintPanel->hide();
    m_hintPanel->deleteLater();
    m_hintPanel = nullptr;
    m_hintText = nullptr;
    setFixedSize(DialogUnits(font()).Size(kBoardWidth, kBoardHeight) + QSize(0, m_menuBar->height()));
    m_menuBar->resize(width(), m_menuBar->height());
    RememberOpen(false);
    if (hadFocus)
        cellButton(0)->setFocus();
}
