#pragma once

#include "fontdescription.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The stored layout of one window, from which Form builds it. Places and sizes are in twips,
// a place inside the control's container (the window, or the frame that the row names).
namespace forms {

enum class Kind { CommandButton, Label, Image, Frame, Timer };

enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
enum BackStyle { Transparent = 0, Opaque = 1 };
enum BorderStyle { NoBorder = 0, FixedSingle = 1 };

// One row a control; what a row leaves out takes the toolkit's default.
struct ControlDescription {
    Kind kind;
    const char *name;
    qint16 index = -1; // member of a control array, or -1
    const char *container = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    const char *caption = "";
    std::optional<FontDescription> font = std::nullopt;
    std::optional<quint32> foreColor = std::nullopt;
    std::optional<quint32> backColor = std::nullopt;
    BackStyle backStyle = Opaque;
    BorderStyle borderStyle = NoBorder;
    Alignment alignment = LeftJustify;
    bool visible = true;
    bool enabled = true;
    bool stretch = false;
    int tabIndex = -1;
    const char *toolTip = "";
    const char *picture = nullptr; // a picture compiled into the program
    int interval = 0;
};

struct WindowDescription {
    const char *caption;
    int width, height; // the inner area
    int startUpPosition = 3; // 3: the desktop's default place for a new window
    std::optional<quint32> backColor = std::nullopt;
    std::vector<ControlDescription> controls;
};

} // namespace forms
