#include "platform/basic_numbers.h"
