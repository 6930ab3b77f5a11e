// The Qt side of the control surface: a push button or a line edit behind a
// Control. While a command runs, the texts it writes are kept here and reach
// the widgets once per display frame, when pending paints are flushed with
// user input held back: a long search shows as it goes, costs little more
// than on the in-memory controls, and no second command can start in the
// middle of the first. Outside a command every text goes straight through.
#pragma once

#include <QElapsedTimer>
#include <string>
#include <vector>

#include "controls/Controls.h"

class QLineEdit;
class QPushButton;
class PendingText;

class PaintThrottle {
public:
    PaintThrottle();

    // Marks one command: texts are held from the outermost start to its end,
    // where they all reach the widgets.
    class Command {
    public:
        explicit Command(PaintThrottle& throttle);
        ~Command();
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        PaintThrottle& throttle_;
    };

    bool Holding() const { return depth_ > 0; }
    // Changes with every command, so a control knows its copy is stale.
    unsigned Epoch() const { return epoch_; }
    void Hold(PendingText& control) { pending_.push_back(&control); }
    // Once a frame's time has passed: the held texts reach the widgets and
    // the pending paints are flushed. Reads the clock only every few calls.
    void Tick()
    {
        if (++ticks_ % kTicksPerClockRead == 0)
            TickFrame();
    }
    // The held texts reach the widgets now; before a modal window opens,
    // for instance, so that the board behind it is current.
    void PushTexts();

private:
    // A text costs a few nanoseconds; a clock read costs more than that.
    static constexpr unsigned kTicksPerClockRead = 64;

    void TickFrame();

    QElapsedTimer sinceFlush_;
    std::vector<PendingText*> pending_;
    unsigned ticks_ = 0;
    unsigned epoch_ = 0;
    int depth_ = 0;
};

// A control whose text a command may hold back until the next frame.
class PendingText {
public:
    virtual ~PendingText() = default;
    virtual void Push() = 0;
};

// W is QPushButton or QLineEdit: both have text() and setText().
template <typename W>
class WidgetControl : public Control, public PendingText {
public:
    void Bind(W* widget, PaintThrottle& throttle)
    {
        widget_ = widget;
        throttle_ = &throttle;
    }

    void SetText(const std::string& text) override;
    std::string GetText() const override;
    using Control::GetText;
    void Refresh() override;
    void Push() override;

private:
    // During a command, text_ is the control's text and the widget may lag
    // behind it by up to a frame.
    void Follow() const;

    W* widget_ = nullptr;
    PaintThrottle* throttle_ = nullptr;
    mutable std::string text_;
    mutable unsigned epoch_ = ~0u;
    bool held_ = false;
};

using ButtonControl = WidgetControl<QPushButton>;
using EditControl = WidgetControl<QLineEdit>;

extern template class WidgetControl<QPushButton>;
extern template class WidgetControl<QLineEdit>;
