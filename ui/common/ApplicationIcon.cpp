// SPDX-License-Identifier: MIT
#include "ui/common/ApplicationIcon.h"

#include <initializer_list>

#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "ui/common/Identity.h"

namespace vorlane
{

QIcon ApplicationIcon()
{
    QIcon Icon;
    for (const int Side : {VORLANE_ICON_SIZES})
    {
        // Named as what it is, so that the reader does not ask every image
        // plugin whether the file is theirs.
        QImageReader Reader(QStringLiteral(":/icons/%1x%1/apps/%2.png")
                                .arg(Side)
                                .arg(QLatin1String(kApplicationId)),
                            "png");
        Reader.setAutoDetectImageFormat(false);
        Icon.addPixmap(QPixmap::fromImage(Reader.read()));
    }
    return Icon;
}

void UseThemeIconOnceShown(QWidget& Window)
{
    QTimer::singleShot(0, &Window,
                       [&Window]
                       {
                           const QString Name = QString::fromLatin1(kApplicationId);
                           if (QIcon::hasThemeIcon(Name))
                               Window.setWindowIcon(QIcon::fromTheme(Name));
                       });
}

} // namespace vorlane
