#pragma once
// Which file a DataController writes: "data.bin" or "data.json".

enum class SaveType { Binary = 0, Json = 1 };
