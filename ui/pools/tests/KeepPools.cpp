// SPDX-License-Identifier: MIT
// Keeps COUNT pools, PREFIX0 to PREFIX<COUNT-1>, one change at a time, into
// the file of saved pools at PATH, as a window of its own would: for the test
// of two processes that keep pools at once.
//
//   vorlane_keep_pools PATH PREFIX COUNT
//
// Exit code 0 once all are kept; 1 with the reason on standard error.

#include <cstdio>
#include <exception>

#include <QCoreApplication>
#include <QString>

#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"

int main(int ArgumentCount, char* Arguments[])
{
    const QCoreApplication Application(ArgumentCount, Arguments);
    const QStringList Given = QCoreApplication::arguments();
    if (Given.size() != 4)
    {
        std::fputs("usage: vorlane_keep_pools PATH PREFIX COUNT\n", stderr);
        return 2;
    }
    const vorlane::TPoolStore Store(Given[1]);
    const int Count = Given[3].toInt();
    try
    {
        for (int Serial = 0; Serial < Count; ++Serial)
        {
            const vorlane::TSavedPool Pool{Given[2] + QString::number(Serial),
                                           {2 + Serial % 9, 0, 0, 2 + Serial % 9, 1 + Serial % 10}};
            Store.Change([&](QList<vorlane::TSavedPool>& Pools)
                         { vorlane::KeepPool(Pools, Pool, false); });
        }
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "%s\n", Error.what());
        return 1;
    }
    return 0;
}
