// Pan, zoom, the view history and the wheel zoom of the shaft picture, and
// the order of the picture's mouse handlers.
#include <cmath>
#include <string>

#include "common/format.h"
#include "shaft/picture/shaft_picture.h"

namespace zel {

namespace {
constexpr Color kGuideColor = Rgb(200, 200, 0);
constexpr double kMinScale = 0.01;
}  // namespace

void ShaftPicture::PushZoomHistory() {
  for (int i = kViewHistorySize - 1; i >= 1; --i) {
    PanHistory[i] = PanHistory[i - 1];
    ScaleHistory[i] = ScaleHistory[i - 1];
  }
  PanHistory[0] = ViewPanX;
  ScaleHistory[0] = ViewScale;
  host_.SetZoomBackButton(true);
}

void ShaftPicture::BtnZMBak_Click() {
  if (ScaleHistory[0] > 0) {
    ViewScale = ScaleHistory[0];
    ViewPanX = PanHistory[0];
  }
  for (int i = 1; i < kViewHistorySize; ++i) {
    PanHistory[i - 1] = PanHistory[i];
    ScaleHistory[i - 1] = ScaleHistory[i];
  }
  PanHistory[kViewHistorySize - 1] = 0;
  ScaleHistory[kViewHistorySize - 1] = 0;
  if (ScaleHistory[0] == 0) host_.SetZoomBackButton(false);
  pic_.SetFocus();
  DrawShaftImage();
}

void ShaftPicture::BtnZMClr_Click() {
  ViewPanX = 0;
  ViewPanY = 0;
  ViewScale = 1.0;
  DrawShaftImage();
}

void ShaftPicture::BtnZMMode_Click() {
  if (ZoomClickMode == 0) {
    ZoomClickMode = 1;
    host_.SetZoomModeCaption("ｸﾘｯｸ");
  } else {
    ZoomClickMode = 0;
    host_.SetZoomModeCaption("ﾘｱﾙﾀｲﾑ");
  }
}

void ShaftPicture::OptImgMode_Click(int index) {
  ImgMode = index + 1;
  host_.SelectNodeEditOption(kNodeEditOff);
}

void ShaftPicture::Pic1_MouseDown(int button, int shift, double x, double y) {
  NodeDragging = 0;
  if (NodeEditMode >= kNodeEditMove && NodeEditMode <= kNodeEditDelete) {
    NodeEditPress(button, x);
    return;
  }
  if (ImgMode > 0) {
    PushZoomHistory();
    if (button == 2) {
      ImgMode = kImgNone;
      host_.ReleaseImgModeButtons();
      return;
    }
    DragStartX = x;
    DragStartY = y;
    pic_.SetPointer(ImgMode == kImgPan ? PicturePointer::GrabbingHand : PicturePointer::Zoom);
  }
  if (ImgMode == kImgNone && button == 1) SelectionPress(x);
  if (button == 4) {
    PushZoomHistory();
    DragStartX = x;
    DragStartY = y;
    pic_.SetPointer(PicturePointer::GrabbingHand);
  }
}

void ShaftPicture::Pic1_MouseMove(int button, int shift, double x, double y) {
  MouseOverPic = -1;

  if (NodeEditMode != kNodeEditOff) {
    const double sx = Snap(x);
    pic_.SetPointer(PicturePointer::PointingHand);
    if (button == 0) {
      pic_.SetToolTipText("");
      if (NodeEditMode == kNodeEditMove) {
        pic_.SetToolTipText("移動する節点をピック");
      } else if (NodeEditMode == kNodeEditAdd) {
        pic_.SetToolTipText("節点追加 位置=" + FormatFixedValue(sx, 3));
      } else if (NodeEditMode == kNodeEditDelete) {
        pic_.SetToolTipText("削除する節点をピック");
      }
    }
    if (NodeEditMode == kNodeEditMove && NodeDragging == 1 && button == 1) {
      host_.SetTxtPosText(FormatFixedTrimmed(sx));
    }
  }

  if (!(ViewUnit > 0) || NodeEditMode != kNodeEditOff) return;

  if (ImgMode == kImgPan) {
    pic_.SetPointer(button == 1 ? PicturePointer::GrabbingHand : PicturePointer::OpenHand);
  } else if (ImgMode == kImgZoom) {
    pic_.SetPointer(PicturePointer::Zoom);
  }

  if (ZoomClickMode == 0 && button == 1) {
    if (ImgMode == kImgPan) {
      ViewPanX = ViewPanX - (x - DragStartX) / 80 / ViewUnit;
      DrawShaftImage();
    } else if (ImgMode == kImgZoom) {
      ViewScale = ViewScale - (x - DragStartX) / 80 / ViewUnit;
      DragStartX = x;
      if (ViewScale < kMinScale) ViewScale = kMinScale;
      DrawShaftImage();
    }
  }

  if (ZoomClickMode == 1 && button == 1 && (ImgMode == kImgPan || ImgMode == kImgZoom)) {
    pic_.Refresh();
    pic_.SetAutoRedraw(false);
    pic_.SetDrawWidth(1);
    pic_.SetForeColor(kGuideColor);
    if (ImgMode == kImgPan) {
      pic_.Line(DragStartX, DragStartY, x, y);
    } else {
      pic_.Line(DragStartX, DragStartY, x, DragStartY);
      pic_.Line(x, DragStartY, x, y);
      pic_.Line(x, y, DragStartX, y);
      pic_.Line(DragStartX, y, DragStartX, DragStartY);
    }
  }

  if (button == 4) {
    pic_.SetPointer(PicturePointer::GrabbingHand);
    ViewPanX = ViewPanX - (x - DragStartX) / 80 / ViewUnit;
    DrawShaftImage();
  } else if (ImgMode == kImgNone) {
    DragStartX = x;
  }
}

void ShaftPicture::Pic1_MouseUp(int button, int shift, double x, double y) {
  if (NodeEditMode == kNodeEditMove) {
    // The whole drag is one undo step, from the text before the drag to the
    // text now.
    host_.SetUndoRecording(-1);
    host_.TxtPos_Change();
  }

  if (ZoomClickMode == 1 && NodeEditMode == kNodeEditOff && ImgMode > 0) {
    if (ImgMode == kImgPan) {
      ViewPanX = ViewPanX + (DragStartX - x) / 60 / ViewUnit;
      DrawShaftImage();
    } else if (ImgMode == kImgZoom) {
      const double w = ViewXMax - ViewXMin;
      // Nothing was drawn yet: no view to zoom in.
      if (w != 0) {
        const double r = std::abs((DragStartX - x) / w);
        if (r > 0.05) {
          ViewPanX = ViewPanX + ((x + DragStartX) / 2 - (ViewXMin + ViewXMax) / 2) / 50 / ViewUnit;
          const float from = static_cast<float>(DragStartX);
          const float to = static_cast<float>(x);
          if (from < to) {
            ViewScale = ViewScale * r;
          } else if (from > to) {
            ViewScale = ViewScale * (1 / r);
          }
          DrawShaftImage();
        }
      }
    }
  }

  NodeDragging = 0;
  pic_.Refresh();
  pic_.SetAutoRedraw(true);
  pic_.SetPointer(PicturePointer::Default);
  host_.SetBusyRebuilding(0);
  host_.SetBusyShowing(0);
  DrawShaftImage();
}

void ShaftPicture::vbWheelzoomup() {
  if (MouseOverPic == 0) return;
  ViewScale = ViewScale * 1.2;
  ViewPanX = ViewPanX - (DragStartX - (ViewXMin + ViewXMax) / 2) / 320 / ViewUnit;
  DrawShaftImage();
}

void ShaftPicture::vbWheelzoomdown() {
  if (MouseOverPic == 0) return;
  ViewScale = ViewScale * 0.8;
  if (ViewScale < kMinScale) ViewScale = kMinScale;
  ViewPanX = ViewPanX + (DragStartX - (ViewXMin + ViewXMax) / 2) / 320 / ViewUnit;
  DrawShaftImage();
}

}  // namespace zel
