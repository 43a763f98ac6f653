// Conversions between the suite's UTF-8 texts and Qt's strings, for windows.
#pragma once

#include <QString>
#include <string>

namespace zel {

inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// 15 twips are one logical pixel (96 dpi).
inline int TwipsToPixels(double twips) { return static_cast<int>(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5)); }
inline double PixelsToTwips(double pixels) { return pixels * 15.0; }

}  // namespace zel
