#pragma once

#include "message_box_catcher.h"
#include "panel/form1.h"
#include "private_runtime.h"

namespace tessadrive::testing {

// Form1 on the screen with a ports folder of its own, every message box it brings up caught and
// closed. The members go in reverse order: the window first, the folder last.
struct ShownForm1 {
    ShownForm1() { form.show(); }

    PrivateRuntime runtime;
    MessageBoxCatcher catcher;
    Form1 form;
};

} // namespace tessadrive::testing
