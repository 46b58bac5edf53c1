#include "ui/shell/BasicPanel.h"

void BasicPanel::ShowPanel(bool) { Panel_Base::OpenPanel(); }
