#include "frame/view_controller.h"

#include <cmath>

namespace zel {

namespace {
constexpr Color kGuideColor = Rgb(200, 200, 0);
// A live pan or zoom moves by the pointer's distance / kLiveStep / ViewUnit.
constexpr double kLiveStep = 80;
// The wheel's correction about the pointer: distance / kWheelStep / ViewUnit,
// a fifth of the pointer's distance from the centre, which keeps the picture
// point under the pointer in place for the factors 1.2 and 0.8.
constexpr double kWheelStep = 500;
// A click-mode zoom rectangle counts only above this share of the view.
constexpr double kLeastZoomShare = 0.03;
}  // namespace

void DrawDragGuideLines(Canvas& pic, const DragGuide& g) {
  pic.SetDrawWidth(1);
  pic.SetForeColor(kGuideColor);
  if (!g.Rectangle) {
    pic.Line(g.X1, g.Y1, g.X2, g.Y2);
    return;
  }
  pic.Line(g.X1, g.Y1, g.X2, g.Y1);
  pic.Line(g.X2, g.Y1, g.X2, g.Y2);
  pic.Line(g.X2, g.Y2, g.X1, g.Y2);
  pic.Line(g.X1, g.Y2, g.X1, g.Y1);
}

void ShowDragGuide(Canvas& pic, const DragGuide& guide) {
  pic.Refresh();
  pic.SetAutoRedraw(false);
  DrawDragGuideLines(pic, guide);
}

void HideDragGuide(Canvas& pic) {
  pic.Refresh();
  pic.SetAutoRedraw(true);
}

// ---- history and the view buttons ----------------------------------------------------

void ViewController::PushZoomHistory() {
  for (int i = kViewHistorySize - 1; i >= 1; --i) ViewHistory[i] = ViewHistory[i - 1];
  ViewHistory[0] = {ViewPanX, ViewPanY, ViewScale};
  window_.SetZoomBackButton(true);
}

void ViewController::BtnZMBak_Click() {
  if (ViewHistory[0].Scale > 0) {
    ViewScale = ViewHistory[0].Scale;
    ViewPanX = ViewHistory[0].PanX;
    ViewPanY = ViewHistory[0].PanY;
  }
  for (int i = 1; i < kViewHistorySize; ++i) ViewHistory[i - 1] = ViewHistory[i];
  ViewHistory[kViewHistorySize - 1] = {};
  if (ViewHistory[0].Scale == 0) window_.SetZoomBackButton(false);
  window_.FocusPicture();
  window_.RedrawView();
}

void ViewController::ClearZoomHistory() {
  ViewHistory = {};
  window_.SetZoomBackButton(false);
}

void ViewController::BtnZMClr_Click() {
  ViewPanX = 0;
  ViewPanY = 0;
  ViewScale = 1.0;
  window_.RedrawView();
}

void ViewController::ToggleZoomClickMode() {
  if (ZoomClickMode == 0) {
    ZoomClickMode = 1;
    window_.SetZoomModeCaption(kZoomClickCaption);
  } else {
    ZoomClickMode = 0;
    window_.SetZoomModeCaption(kZoomRealTimeCaption);
  }
}

void ViewController::BtnZMMode_Click() {
  ToggleZoomClickMode();
  window_.FocusPicture();
}

void ViewController::OptImgMode_Click(int index) { ImgMode = index + 1; }

// ---- press ---------------------------------------------------------------------------------

bool ViewController::PressInMode(int button, double x, double y) {
  if (ImgMode == kImgNone) return true;
  PushZoomHistory();
  if (button == kRightButton) {
    ImgMode = kImgNone;
    window_.ReleaseImgModeButtons();
    return false;
  }
  DragStartX = x;
  DragStartY = y;
  window_.SetPicturePointer(ImgMode == kImgPan ? PicturePointer::GrabbingHand
                                               : PicturePointer::Zoom);
  return true;
}

void ViewController::PressMiddle(int button, double x, double y) {
  if (button != kMiddleButton) return;
  PushZoomHistory();
  DragStartX = x;
  DragStartY = y;
  window_.SetPicturePointer(PicturePointer::GrabbingHand);
}

void ViewController::Pic1_MouseDown(int button, int shift, double x, double y) {
  // No press point is held until this press gives one.
  DragStartX = 0;
  DragStartY = 0;
  if (!PressInMode(button, x, y)) return;
  PressMiddle(button, x, y);
}

// ---- move ----------------------------------------------------------------------------------

void ViewController::ShowModePointer(int button) {
  if (ImgMode == kImgPan) {
    window_.SetPicturePointer(button == kLeftButton ? PicturePointer::GrabbingHand
                                                    : PicturePointer::OpenHand);
  } else if (ImgMode == kImgZoom) {
    window_.SetPicturePointer(PicturePointer::Zoom);
  }
}

void ViewController::ShowDragGuide(int button, double x, double y) {
  if (ZoomClickMode != 1 || button != kLeftButton) return;
  if (ImgMode != kImgPan && ImgMode != kImgZoom) return;
  window_.DrawGuide({ImgMode == kImgZoom, DragStartX, DragStartY, x, y});
}

// The press point stays where it was: every move event pans again by the
// pointer's distance from it, so the picture keeps travelling while the
// pointer is held away from the press point.
void ViewController::PanBy(double dx, double dy) {
  ViewPanX = ViewPanX - dx / kLiveStep / ViewUnit;
  ViewPanY = ViewPanY - dy / kLiveStep / ViewUnit;
  window_.RedrawView();
}

void ViewController::Pic1_MouseMove(int button, int shift, double x, double y) {
  MouseOverPic = -1;
  if (!(ViewUnit > 0)) return;  // nothing drawn yet
  ShowModePointer(button);
  if (button == kLeftButton && ZoomClickMode == 0) {
    if (ImgMode == kImgPan) {
      PanBy(x - DragStartX, y - DragStartY);
    } else if (ImgMode == kImgZoom) {
      // Up magnifies, down shows more.
      ViewScale = ViewScale - (y - DragStartY) / kLiveStep / ViewUnit;
      DragStartY = y;
      if (ViewScale < kMinViewScale) ViewScale = kMinViewScale;
      window_.RedrawView();
    }
  }
  ShowDragGuide(button, x, y);
  if (button == kMiddleButton) {
    window_.SetPicturePointer(PicturePointer::GrabbingHand);
    PanBy(x - DragStartX, y - DragStartY);
  } else if (ImgMode == kImgNone) {
    // The wheel zooms about the pointer.
    DragStartX = x;
    DragStartY = y;
  }
}

// ---- release -------------------------------------------------------------------------------

void ViewController::ApplyClickZoom(double x, double y) {
  const double w = std::abs(DragStartX - x);
  const double h = std::abs(DragStartY - y);
  const double viewW = std::abs(ViewXMax - ViewXMin);
  const double viewH = std::abs(ViewYBottom - ViewYTop);
  if (!(viewW > 0) || !(viewH > 0)) return;  // no view to zoom into
  if (!(w / viewW > kLeastZoomShare && h / viewH > kLeastZoomShare)) return;
  // The view centre moves to the rectangle's centre.
  ViewPanX = ViewPanX + ((x + DragStartX) / 2 - (ViewXMin + ViewXMax) / 2) / ViewHalf;
  ViewPanY = ViewPanY + ((y + DragStartY) / 2 - (ViewYTop + ViewYBottom) / 2) / ViewHalf;
  // The rectangle's longer side against the view's: dragged to the right the
  // rectangle fills the view, to the left the view shrinks into it.
  const bool byHeight = h >= w;
  const double rect = byHeight ? h : w;
  const double view = byHeight ? viewH : viewW;
  if (DragStartX < x) {
    ViewScale = ViewScale * (rect / view);
  } else if (DragStartX > x) {
    ViewScale = ViewScale * (view / rect);
  }
}

void ViewController::EndDrag() {
  window_.ClearGuide();
  window_.SetPicturePointer(PicturePointer::Default);
}

void ViewController::Pic1_MouseUp(int button, int shift, double x, double y) {
  if (ViewHalf > 0 && ZoomClickMode == 1 && DragStartX != 0 && DragStartY != 0) {
    if (ImgMode == kImgPan) {
      // The picture point under the press moves to the release point.
      ViewPanX = ViewPanX + (DragStartX - x) / ViewHalf;
      ViewPanY = ViewPanY + (DragStartY - y) / ViewHalf;
    } else if (ImgMode == kImgZoom) {
      ApplyClickZoom(x, y);
    }
  }
  EndDrag();
  window_.RedrawView();
}

// ---- wheel ---------------------------------------------------------------------------------

bool ViewController::WheelScale(bool up) {
  if (MouseOverPic == 0) return false;
  if (up) {
    ViewScale = ViewScale * 1.2;
  } else {
    ViewScale = ViewScale * 0.8;
    if (ViewScale < kMinViewScale) ViewScale = kMinViewScale;
  }
  return true;
}

void ViewController::vbWheelzoomup() {
  if (!WheelScale(true)) return;
  // Before the first drawing there is no step to correct by.
  if (ViewUnit > 0) {
    ViewPanX = ViewPanX - (DragStartX - (ViewXMax + ViewXMin) / 2) / kWheelStep / ViewUnit;
    ViewPanY = ViewPanY - (DragStartY - (ViewYBottom + ViewYTop) / 2) / kWheelStep / ViewUnit;
  }
  window_.RedrawView();
}

void ViewController::vbWheelzoomdown() {
  if (!WheelScale(false)) return;
  if (ViewUnit > 0) {
    ViewPanX = ViewPanX + (DragStartX - (ViewXMax + ViewXMin) / 2) / kWheelStep / ViewUnit;
    ViewPanY = ViewPanY + (DragStartY - (ViewYBottom + ViewYTop) / 2) / kWheelStep / ViewUnit;
  }
  window_.RedrawView();
}

}  // namespace zel
