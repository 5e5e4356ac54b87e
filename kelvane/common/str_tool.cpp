#include "kelvane/common/str_tool.h"
