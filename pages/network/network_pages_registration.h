#pragma once
// Registers the network settings pages with the page host's factory.
void RegisterNetworkPages();
