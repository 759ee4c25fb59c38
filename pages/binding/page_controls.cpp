#include "pages/binding/page_controls.h"
