#pragma once
// The main window made by a test without the program around it: its reports are heard by
// nobody, as a test of one part wants them (a close closes, a key goes to its control), and each
// test that listens sets its own.
#include "mainwindow/qt/frm_brivo.h"

class BareFrmBrivo : public FrmBrivo {
  public:
    BareFrmBrivo() {
        onQueryUnload = [] { return true; };
        onResize = [] {};
        onKeyPreview = [](QKeyEvent*) { return false; };
    }
};
