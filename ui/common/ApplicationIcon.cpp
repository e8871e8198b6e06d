// SPDX-License-Identifier: MIT
#include "ui/common/ApplicationIcon.h"

#include <QDirIterator>
#include <QString>

#include "ui/common/Identity.h"

namespace vorlane
{

namespace
{

// The icon as the build carries it (under :/icons, in the icon theme's
// layout): the PNGs drawn for the small sizes go in first, so that each size
// keeps its own pixels rather than a scaled drawing, then the scalable
// drawing for the larger sizes.
QIcon BuiltInIcon()
{
    QIcon Icon;
    QDirIterator Pngs(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (Pngs.hasNext())
        Icon.addFile(Pngs.next());
    Icon.addFile(QStringLiteral(":/icons/scalable/apps/%1.svg").arg(QLatin1String(kApplicationId)));
    return Icon;
}

} // namespace

QIcon ApplicationIcon()
{
    return QIcon::fromTheme(QString::fromLatin1(kApplicationId), BuiltInIcon());
}

} // namespace vorlane
