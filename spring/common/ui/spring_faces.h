// The spring windows' own pictures, drawn here rather than stored: the three
// judgement pictures of the comment button (GOOD, CAUTION, NG) and the faces
// of the zoom buttons, normal and greyed.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zel {

// Level 0 GOOD, 1 CAUTION, 2 NG, `height` pixels high.
QPixmap JudgementPicture(int level, int height);

// Faces of the zoom frame's buttons: the previous view (PicZoomP, greyed
// PicZoomPX), the whole picture (PicZoomA, PicZoomAX) and the zoom mode
// (PicZoomTW, PicZoomTWX).
enum class ZoomFace { PreviousView, WholePicture, ZoomMode };
QIcon ZoomFaceIcon(ZoomFace face, bool enabled);

}  // namespace zel
