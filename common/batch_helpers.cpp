#include "common/batch_helpers.h"
