func Hit() {}
