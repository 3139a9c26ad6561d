// Every engine module library is built from its folder plus this empty unit, so a module
// whose folder is still empty links as an empty library.
