// The Qt side of the control surface: a push button or a line edit behind a
// Control. While a command runs, the adapters let the window repaint at most
// once per display frame with user input held back, so a long search shows
// as it goes and no second command can start in the middle of the first.
#pragma once

#include <QElapsedTimer>

#include "ui/Controls.h"

class QLineEdit;
class QPushButton;

class PaintThrottle {
public:
    PaintThrottle();
    // Flushes pending paints when a frame's time has passed since the last
    // flush. Costs one clock read otherwise.
    void Tick();

private:
    QElapsedTimer sinceFlush_;
};

class ButtonControl : public Control {
public:
    void Bind(QPushButton* button, PaintThrottle& throttle);

    // Sets the text only when it differs: a solve rewrites the whole grid
    // at every step back, and most cells keep their digit.
    void SetText(const std::string& text) override;
    std::string GetText() const override;
    using Control::GetText;
    void Refresh() override;

private:
    QPushButton* button_ = nullptr;
    PaintThrottle* throttle_ = nullptr;
};

class EditControl : public Control {
public:
    void Bind(QLineEdit* edit, PaintThrottle& throttle);

    void SetText(const std::string& text) override;
    std::string GetText() const override;
    using Control::GetText;
    void Refresh() override;

private:
    QLineEdit* edit_ = nullptr;
    PaintThrottle* throttle_ = nullptr;
};
