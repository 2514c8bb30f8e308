#include "runtime/launch_state.h"
