// SPDX-License-Identifier: MIT
// Loaded into the real program with LD_PRELOAD by start_up_test.py: stands in
// for QDialog's base-object constructor, which the window's constructor calls
// first, and throws std::bad_alloc from it, as a failed allocation in the
// making of the window would. The program itself has no hook for this: the
// dynamic linker binds the program's call to the first definition it finds,
// and a preloaded library comes before Qt's.
//
// The name is the one the program imports (nm -D --undefined-only):
// QDialog::QDialog(QWidget*, Qt::WindowFlags), whose flags are passed as an
// int. The test checks that the program still imports it.
#include <new>

extern "C" [[noreturn]] void _ZN7QDialogC2EP7QWidget6QFlagsIN2Qt10WindowTypeEE(void*, void*, int)
{
    throw std::bad_alloc();
}
