#pragma once
// Registers the machine settings and information pages with the page factory.
void RegisterMachinePages();
