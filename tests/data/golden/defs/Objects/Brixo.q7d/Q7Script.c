#strict
func Initialize() { return(1); }
