#pragma once
// Registers the machine settings and information pages with the page factory, and the link
// between the user page and the pages whose paper sizes follow its zoom.
void RegisterMachinePages();
