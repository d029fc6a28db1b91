#pragma once
// Registers the package machine under its class name, so content can place it.

void RegisterPackageTypes();
