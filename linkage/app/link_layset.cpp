// The linkage's CAD/DXF output settings: the common dialog's CAD choice,
// and in place of its layer rows the per-step layer option, since the
// linkage takes its layer names and colours from its import layers.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/layset_dialog.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "linkage/app/link.h"
#include "platform/qt_text.h"

namespace zel::linkage {

int ShowLinkLaySet(StartUpState& st, LinkageSettings& settings, QWidget* owner) {
  LaySet dialog(st, std::vector<std::string>{}, owner);
  if (dialog.Frame4) dialog.Frame4->hide();
  auto* frame = new QGroupBox(&dialog);
  auto* rows = new QVBoxLayout(frame);
  auto* chkOutLay = new QCheckBox(Q("ステップ毎にレイヤ名を変えて出力する"), frame);
  chkOutLay->setObjectName("ChkOutLay");
  auto* head = new QLineEdit(frame);
  head->setObjectName("TxtLayHead");
  DeclareTextBox(head);
  rows->addWidget(chkOutLay);
  rows->addWidget(new QLabel(Q("変更レイヤ名のヘッダ"), frame));
  rows->addWidget(head);
  rows->addWidget(new QLabel(Q("（変更レイヤ名 = ヘッダ＋ステップＮｏ）"), frame));
  if (auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout())) layout->insertWidget(1, frame);
  chkOutLay->setChecked(settings.StepLayerMode == 1);
  head->setText(Q(settings.StepLayerHead));
  QObject::connect(&dialog, &QDialog::accepted, &dialog, [&] {
    settings.StepLayerMode = chkOutLay->isChecked() ? 1 : 0;
    settings.StepLayerHead = S(head->text());
  });
  RunModal(dialog);
  return st.DlgResult;
}

void Link::MnuLayerConfig_Click() {
  ShowLinkLaySet(st_.StartUp, Settings, this);
  UpdateOutputButtons();
}

}  // namespace zel::linkage
