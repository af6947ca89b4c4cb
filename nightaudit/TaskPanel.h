#pragma once

// The progress panel is the forms layer's, shared with the batch printing of reports.
#include "app/forms/TaskPanel.h"
