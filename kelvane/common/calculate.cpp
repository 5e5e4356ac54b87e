#include "kelvane/common/calculate.h"
