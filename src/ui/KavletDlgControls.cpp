#include "ui/KavletDlgControls.h"

#include <QAnyStringView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One frame of a 60 Hz display. Flushing more often costs more than it shows.
constexpr qint64 kFrameMs = 16;

QUtf8StringView View(const std::string& text)
{
    return QUtf8StringView(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PaintThrottle::PaintThrottle()
{
    sinceFlush_.start();
}

void PaintThrottle::Tick()
{
    if (!sinceFlush_.hasExpired(kFrameMs))
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceFlush_.restart();
}

void ButtonControl::Bind(QPushButton* button, PaintThrottle& throttle)
{
    button_ = button;
    throttle_ = &throttle;
}

void ButtonControl::SetText(const std::string& text)
{
    if (!QAnyStringView::equal(button_->text(), View(text)))
        button_->setText(QString::fromStdString(text));
    throttle_->Tick();
}

std::string ButtonControl::GetText() const
{
    return button_->text().toStdString();
}

void ButtonControl::Refresh()
{
    button_->repaint();
}

void EditControl::Bind(QLineEdit* edit, PaintThrottle& throttle)
{
    edit_ = edit;
    throttle_ = &throttle;
}

void EditControl::SetText(const std::string& text)
{
    // setText would also reset the cursor and the undo history of an
    // unchanged box.
    if (!QAnyStringView::equal(edit_->text(), View(text)))
        edit_->setText(QString::fromStdString(text));
    throttle_->Tick();
}

std::string EditControl::GetText() const
{
    return edit_->text().toStdString();
}

void EditControl::Refresh()
{
    edit_->repaint();
}
