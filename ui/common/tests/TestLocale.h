// SPDX-License-Identifier: MIT
#pragma once
// The locale a test binary runs in, whatever the desktop's language.

#include <QByteArray>
#include <QtGlobal>

namespace vorlane::uitest
{

// The tests compare with English words and C numbers, the C library's
// messages among them: a test that needs another locale names it in
// VORLANE_TEST_LOCALE. Call it first in main, before the application, which
// reads the locale from the environment; the program's catalogues follow
// LANGUAGE first, so that goes.
inline void PinTestLocale()
{
    const QByteArray Locale = qEnvironmentVariableIsEmpty("VORLANE_TEST_LOCALE")
                                  ? QByteArray("C.UTF-8")
                                  : qgetenv("VORLANE_TEST_LOCALE");
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", Locale);
}

} // namespace vorlane::uitest
