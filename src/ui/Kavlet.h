// The application: one object for the life of the process, which runs the
// main dialog modally and ends the program when the dialog closes.
#pragma once

#include <QApplication>

class CKavletApp : public QApplication {
    Q_OBJECT

public:
    CKavletApp(int& argc, char** argv);

    // Runs the main dialog until it closes; the result is the exit status.
    // No further event loop follows the dialog's own.
    int InitInstance();
};
