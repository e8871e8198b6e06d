// SPDX-License-Identifier: MIT
#pragma once
// Colour schemes the window tests paint under besides the style's own light
// one: a dark scheme as desktops ship it, its highlight a mid blue.

#include <QColor>
#include <QPalette>

namespace vorlane::uitest
{

inline QPalette DarkPalette()
{
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    Dark.setColor(QPalette::WindowText, Qt::white);
    Dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    Dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    Dark.setColor(QPalette::Text, Qt::white);
    Dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    Dark.setColor(QPalette::ButtonText, Qt::white);
    Dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    Dark.setColor(QPalette::HighlightedText, Qt::black);
    return Dark;
}

} // namespace vorlane::uitest
