#pragma once
// The items of the user settings page, in the order the page stores them. The fax country is not
// among them: the page shows it and never writes it.
#include "pages/binding/page_binding.h"

const qnk::BindingTable& UserSetBindings();
