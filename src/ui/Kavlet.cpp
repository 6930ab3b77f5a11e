#include "ui/Kavlet.h"

#include "ui/KavletDlg.h"
#include "ui/KavletIcon.h"
#include "io/ProcessSignals.h"

CKavletApp::CKavletApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Lets the desktop match the window to the installed kavlet.desktop.
    setDesktopFileName(QStringLiteral("kavlet"));
    setWindowIcon(KavletIcon());
}

int CKavletApp::InitInstance()
{
    CKavletDlg dialog;
    dialog.exec();
    return 0;
}

int main(int argc, char** argv)
{
    SetUpProcessSignals();
    CKavletApp app(argc, argv);
    return app.InitInstance();
}
