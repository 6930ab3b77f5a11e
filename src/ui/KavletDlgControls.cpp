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

// Both setText calls reset state of their own (a line edit's cursor and undo
// history, a button's shortcut and size hint), so an unchanged text is skipped.
template <typename W>
void Show(W* widget, const std::string& text)
{
    if (!QAnyStringView::equal(widget->text(), View(text)))
        widget->setText(QString::fromStdString(text));
}

}  // namespace

PaintThrottle::PaintThrottle()
{
    // Every control of the dialog can be held at once.
    pending_.reserve(96);
    sinceFlush_.start();
}

PaintThrottle::Command::Command(PaintThrottle& throttle) : throttle_(throttle)
{
    if (throttle_.depth_++ == 0) {
        ++throttle_.epoch_;
        throttle_.sinceFlush_.restart();
    }
}

PaintThrottle::Command::~Command()
{
    if (--throttle_.depth_ == 0)
        throttle_.PushTexts();
}

void PaintThrottle::PushTexts()
{
    for (PendingText* control : pending_)
        control->Push();
    pending_.clear();
}

void PaintThrottle::TickFrame()
{
    if (!sinceFlush_.hasExpired(kFrameMs))
        return;
    PushTexts();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceFlush_.restart();
}

template <typename W>
void WidgetControl<W>::Follow() const
{
    if (epoch_ != throttle_->Epoch()) {
        text_ = widget_->text().toStdString();
        epoch_ = throttle_->Epoch();
    }
}

template <typename W>
void WidgetControl<W>::SetText(const std::string& text)
{
    if (!throttle_->Holding()) {
        Show(widget_, text);
        return;
    }
    Follow();
    if (text != text_) {
        text_ = text;
        if (!held_) {
            held_ = true;
            throttle_->Hold(*this);
        }
    }
    throttle_->Tick();
}

template <typename W>
std::string WidgetControl<W>::GetText() const
{
    if (!throttle_->Holding())
        return widget_->text().toStdString();
    Follow();
    return text_;
}

template <typename W>
void WidgetControl<W>::Push()
{
    Show(widget_, text_);
    held_ = false;
}

template <typename W>
void WidgetControl<W>::Refresh()
{
    // During a command the text reaches the widget now and its paint waits
    // for the next frame with every other: painting at once would paint the
    // whole dialog's pending region, once per counter.
    if (throttle_->Holding()) {
        if (held_)
            Show(widget_, text_);
        return;
    }
    widget_->repaint();
}

template class WidgetControl<QPushButton>;
template class WidgetControl<QLineEdit>;
