#pragma once

// The whole kit, for the source file of a screen.

#include "gui/Bar.h"
#include "gui/BitmapLabel.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/CursorTextField.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Layout.h"
#include "gui/ListView.h"
#include "gui/PageView.h"
#include "gui/Panel.h"
#include "gui/Root.h"
#include "gui/RowList.h"
#include "gui/ScrollView.h"
#include "gui/TextArea.h"
