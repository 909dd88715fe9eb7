// replaced by the code page 437 table
