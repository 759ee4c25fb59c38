#include "pages/machine/machine_pages_registration.h"

void RegisterMachinePages()
{
}
